velmora_fuzz(dictionary DictionaryFuzz.cpp core)
