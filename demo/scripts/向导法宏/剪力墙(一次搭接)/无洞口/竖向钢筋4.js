// 竖向钢筋4: a rule of a wall without an opening in a storey arrangement Q2 (one storey between end columns) does not have; the demo leaves it out: it needs no shared script, so it never applies.
