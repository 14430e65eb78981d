# Frame cost of the canvas: layout, pointer routing and drawing to SDL's software renderer.
if(TARGET bh_platform_sdl)
  bh_bench(ui_frame DEPS bh_platform_sdl)
  # The software renderer drawing again the changed regions of a board-like list.
  bh_bench(changed_regions DEPS bh_platform_sdl)
endif()
