velmora_fuzz(rich_text RichTextFuzz.cpp engine)
