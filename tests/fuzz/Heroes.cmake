velmora_fuzz(heroes HeroesFuzz.cpp drive models_test_support heroes)
