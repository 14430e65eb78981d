# The physics dice: how long a throw takes to simulate to rest, in wall time and in simulated time.
bh_bench(dice_settle DEPS bh_platform_dice)
