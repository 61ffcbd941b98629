velmora_fuzz(board BoardFuzz.cpp drive models_test_support social)
