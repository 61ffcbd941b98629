velmora_fuzz(king_city KingCityFuzz.cpp drive models_test_support world)
