velmora_bench(pve_screen PveScreenBench.cpp pve_screens drive)
