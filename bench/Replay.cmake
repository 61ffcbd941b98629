velmora_bench(replay ReplayBench.cpp drive app)
add_dependencies(bench_replay content)
