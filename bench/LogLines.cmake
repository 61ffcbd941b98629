velmora_bench(log_lines LogLinesBench.cpp game)
