velmora_fuzz(messages MessagesFuzz.cpp messages)
