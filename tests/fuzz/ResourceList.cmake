velmora_fuzz(resource_list ResourceListFuzz.cpp release)
