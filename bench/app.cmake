# The application shell's per-frame work: task ticks and bus publishes.
bh_bench(frame DEPS bh_app)
