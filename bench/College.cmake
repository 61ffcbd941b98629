velmora_bench(college CollegeBench.cpp app_test_support)
