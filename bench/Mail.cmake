velmora_bench(mail MailBench.cpp drive app)
add_dependencies(bench_mail content)
