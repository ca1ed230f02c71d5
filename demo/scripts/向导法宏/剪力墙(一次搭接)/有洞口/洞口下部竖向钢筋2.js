// 洞口下部竖向钢筋2 of a wall with an opening: Q2 has none, so the demo leaves this rule out; it needs no shared script, so it never applies.
