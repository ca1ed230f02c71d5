// Horizontal bars between two end columns: the clear length between the columns joins the two end anchorages.
var between = qc - zzk - yzk;
L = zmg + between + ymg; H = Math.max(zwg, ywg);
cd = L + zwg + ywg;
gjth = (zwg > 0 && ywg > 0) ? 64 : (zwg > 0 || ywg > 0) ? 18 : 1;
expression = zmg + "+" + between + "+" + ymg + (zwg > 0 ? "+" + zwg : "") + (ywg > 0 ? "+" + ywg : "");
gsms = "左端锚固+墙净长+右端锚固" + (zwg > 0 || ywg > 0 ? "+弯折" : "");
