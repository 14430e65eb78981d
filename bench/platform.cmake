# Frame cost of the canvas: layout, pointer routing and drawing to SDL's software renderer.
if(TARGET bh_platform_sdl)
  bh_bench(ui_frame DEPS bh_platform_sdl)
endif()
