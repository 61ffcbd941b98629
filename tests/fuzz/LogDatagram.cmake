velmora_fuzz(log_datagram LogDatagramFuzz.cpp core)
