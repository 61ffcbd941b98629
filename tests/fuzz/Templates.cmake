velmora_fuzz(templates TemplatesFuzz.cpp ui)
add_dependencies(fuzz_templates content)
