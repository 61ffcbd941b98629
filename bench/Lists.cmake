velmora_bench(lists ListsBench.cpp drive app)
add_dependencies(bench_lists content)
