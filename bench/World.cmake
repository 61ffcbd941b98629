velmora_bench(world WorldBench.cpp core_test_support)
add_dependencies(bench_world content)
