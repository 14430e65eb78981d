# The board camera: one controller tick per frame under scripted pointer input.
bh_bench(camera_tick DEPS bh_gui_board_camera)
