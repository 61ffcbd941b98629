velmora_fuzz(templates TemplatesFuzz.cpp engine)
