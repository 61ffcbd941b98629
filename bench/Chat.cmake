velmora_bench(chat ChatBench.cpp drive app)
add_dependencies(bench_chat content)
