velmora_bench(bounds BoundsBench.cpp drive app)
add_dependencies(bench_bounds content)
