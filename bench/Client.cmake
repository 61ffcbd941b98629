velmora_bench(client ClientBench.cpp app_test_support)
