velmora_fuzz(reports ReportsFuzz.cpp drive models_test_support social)
