velmora_bench(strangers StrangersBench.cpp drive app)
add_dependencies(bench_strangers content)
