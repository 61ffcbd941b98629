velmora_fuzz(models ModelsFuzz.cpp models_test_support)
