velmora_bench(interface InterfaceBench.cpp engine)
