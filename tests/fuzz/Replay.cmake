velmora_fuzz(replay ReplayFuzz.cpp drive models_test_support social)
