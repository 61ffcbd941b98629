velmora_fuzz(frames FramesFuzz.cpp game)
