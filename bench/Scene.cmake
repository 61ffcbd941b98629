velmora_bench(scene SceneBench.cpp engine)
