velmora_bench(syncs SyncsBench.cpp drive app)
add_dependencies(bench_syncs content)
