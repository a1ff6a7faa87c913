union {
smooth_triangle {
<1,0,0>, <0,0,1>,
<1.0005,0,0>, <0,0,1>,
<2,0,0>, <0,0,1>
pigment { rgb <0.5,0.25,1> }
finish { ambient 0.1 }
}
smooth_triangle {
<0,5,5>, <0,0,1>,
<-0.0008,5,5>, <0,0,1>,
<-0.0016,5,5>, <0,0,1>
pigment { rgb <0,0,0> }
finish { ambient 0.1 }
}
}
