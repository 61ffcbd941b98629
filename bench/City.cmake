velmora_bench(city CityBench.cpp drive app)
add_dependencies(bench_city content)
