velmora_fuzz(tables TablesFuzz.cpp data)
