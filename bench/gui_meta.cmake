# The map editor's tool change and hex tap on the headless GUI.
if(TARGET bh_gui_meta AND TARGET bh_gui_test_support)
  bh_bench(map_editor DEPS bh_gui_meta bh_gui_test_support)
endif()
