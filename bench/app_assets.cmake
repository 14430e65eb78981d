# The asset service's answer for a cached address: time and allocations per request.
if(TARGET bh_platform_sdl)
  bh_bench(sprite_cache DEPS bh_app bh_platform_sdl)
endif()
