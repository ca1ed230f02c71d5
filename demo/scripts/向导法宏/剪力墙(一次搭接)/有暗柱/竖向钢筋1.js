// 竖向钢筋1 of a wall with concealed columns at its ends: Q2 has end columns, so the demo leaves this rule out; it needs no shared script, so it never applies.
