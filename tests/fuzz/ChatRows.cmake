velmora_fuzz(chat_rows ChatRowsFuzz.cpp drive models_test_support social)
