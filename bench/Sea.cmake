velmora_bench(sea SeaBench.cpp core_test_support)
add_dependencies(bench_sea content)
