# Rich text from chat and string tables, laid out and hit-tested.
bh_fuzz(rich_text DEPS bh_platform)
# Picture headers of downloaded bodies.
bh_fuzz(image_probe DEPS bh_platform)
