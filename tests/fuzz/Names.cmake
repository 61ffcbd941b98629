velmora_fuzz(names NamesFuzz.cpp drive models_test_support social)
