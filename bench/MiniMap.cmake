velmora_bench(minimap MiniMapBench.cpp app_test_support)
