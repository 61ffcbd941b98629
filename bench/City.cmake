velmora_bench(city CityBench.cpp drive app app_test_support)
add_dependencies(bench_city content)
