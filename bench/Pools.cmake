velmora_bench(pools PoolsBench.cpp core_test_support)
