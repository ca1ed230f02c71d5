// Figure of the raft strip top bars: a straight bar of the whole length.
gjth = 1;
L = cd;
