// Horizontal bars are drawn as a straight bar (figure 1) of their length.
gjth = 1;
L = cd;
