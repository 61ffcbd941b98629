velmora_bench(paths PathsBench.cpp worldgen data)
