// A map drawn in the editor by taps, saved, played online against the computer player and again as a local game.
