velmora_fuzz(letters LettersFuzz.cpp drive models_test_support social)
