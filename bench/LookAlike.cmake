velmora_bench(lookalike LookAlikeBench.cpp base)
