velmora_bench(tables TablesBench.cpp data)
